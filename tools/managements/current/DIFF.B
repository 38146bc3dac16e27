# Good management of DIFF.B in the current room: Heroin and hypothermia with no vein: bag, tube, the intraosseous needle, naloxone, warming;
# epinephrine spaced to eight minutes while he is below 95 F.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : intubate
once : io
once : naloxone 0.4 mg
once : temp
once : warming
every 6 resp<=2 : naloxone 0.4 mg
every 1 bp=0 since_epi>=8 temp<95 temp>=86 : epi 1 mg
every 1 bp=0 since_epi>=4 temp>=95 : epi 1 mg
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 temp>=86 : defib 200
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 shocks<3 temp<86 : defib 200
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
