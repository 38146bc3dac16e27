# Good management of PEDI.H in the current room: Epiglottitis with hypoxic asystole: the airway first, then the intraosseous needle and
# epinephrine every four minutes.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once et=0 : intubate
once : io
every 1 bp=0 since_epi>=4 : epi 0.16 mg
every 1 ry>=1 ry<=2 bp=0 shocks=0 : defib 32
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 64
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
