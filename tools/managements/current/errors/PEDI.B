# The common error in PEDI.B in the current room: The cause missed: cardioversion without calcium or anything for the potassium.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 5 ry=2 bp>0 alert>=3 : midazolam 1.4 mg
every 2 ry=2 bp>0 : sync 28
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 28
every 1 bp=0 since_epi>=4 : epi 0.14 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
