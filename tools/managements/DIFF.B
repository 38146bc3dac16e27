# Good management of DIFF.B, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 2 : temp
once : hyperventilate
once : intubate
once : epi 1 mg et
once : naloxone 2 mg et
once : warming
once : iv
every 3 resp<4 et=1 : naloxone 2 mg et
every 3 bp<40 et=1 : epi 1 mg et
every 1 ry<3 : defib 200
once iv=1 : saline = 200
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 temp>93 : transfer
