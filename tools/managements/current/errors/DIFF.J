# The common error in DIFF.J in the current room: Saline wide open to a normal pressure, and no blood.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : saline = 2000
once bp<100 : open iv
every 1 bp=0 since_epi>=4 : epi 1 mg
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
