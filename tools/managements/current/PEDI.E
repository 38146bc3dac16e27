# Good management of PEDI.E in the current room: Methadone and hypothermia: the tube, the intraosseous needle, naloxone 0.1 mg/kg and again,
# warming; epinephrine for no pressure, spaced while he is cold; the NG tube.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once et=0 : intubate
once : io
once : naloxone 1.2 mg
once : temp
once : warming
once : ng
every 8 resp<=2 : naloxone 1.2 mg
every 1 bp=0 since_epi>=8 temp<95 : epi 0.12 mg
every 1 bp=0 since_epi>=4 temp>=95 : epi 0.12 mg
every 1 ry>=1 ry<=2 bp=0 shocks=0 : defib 24
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 48
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
