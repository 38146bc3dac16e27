# Good management of PEDI.M, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 40
once ry<3 cy>0 : lidocaine 20 mg
every 1 ry<3 : defib 80
once ry>4 : dobutamine = 8
once ry>4 lidocaine_given=0 : lidocaine 20 mg
once lidocaine_given=1 : lidocaine drip = 1
once ry>4 bp<85 cy>5 : dopamine = 5
every 3 ry<3 cy>2 : epi 0.2 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
