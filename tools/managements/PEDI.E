# Good management of PEDI.E: airway, naloxone repeated, the stomach emptied, warming, and
# epinephrine at longer intervals while he is cold.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 24
every 1 ry<3 : defib 48
once : intubate
once : hyperventilate
once : abg
once : lytes
once : iv
once : temp
once : warming
every 4 iv=1 resp<4 : naloxone 1.2 mg
once : ng tube
every 5 bp<30 iv=1 : epi 0.12 mg
every 5 : temp
every 1 cy>19 ry>4 bp>85 since_epi>8 temp>93 : transfer
