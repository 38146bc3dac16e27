# Good management of DIFF.K, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 2 : temp
once : hyperventilate
once : warming
every 3 bp<40 : epi 1 mg
once : intubate
every 1 ry<3 : defib 200
once ry<3 : lidocaine 50 mg
once cy>3 : bretylium 250 mg
once cy>10 : saline = 150
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 temp>92 : transfer
