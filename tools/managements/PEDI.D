# Good management of PEDI.D, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 110
every 1 ry<3 lidocaine_given=0 iv=1 : lidocaine 55 mg
every 1 ry<3 : defib 220
once : iv
once iv=1 lidocaine_given=0 : lidocaine 55 mg
once lidocaine_given=1 : lidocaine drip = 1.5
once : intubate
once : hyperventilate
once : lytes
every 3 ry<3 iv=1 : epi 0.5 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
