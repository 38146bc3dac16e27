# Good management of EASY.J, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 cy>0 : lidocaine 100 mg
every 1 ry<3 : defib 200
once : intubate
once lidocaine_given=1 ry>4 : lidocaine drip = 2
every 3 ry<3 : epi 1 mg
once ry<3 cy>6 : bretylium 350 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
