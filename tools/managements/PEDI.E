# Good management of PEDI.E, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 2 : temp
once : hyperventilate
once : intubate
once : epi 0.12 mg et
once : naloxone 1.2 mg et
once : warming
once : iv
once : ng tube
every 3 resp<4 : naloxone 1.2 mg et
every 3 bp<30 : epi 0.12 mg et
every 1 ry<3 temp>90 : defib 24
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 temp>93 : transfer
