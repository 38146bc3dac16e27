# Good management of EASY.K, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 cy>1 : lidocaine 100 mg
every 1 ry<3 : defib 200
once ry>4 : dopamine = 10
once ry>4 dopamine_rate>0 : dobutamine = 10
once ry>4 lidocaine_given=0 : lidocaine 100 mg
once lidocaine_given=1 ry>4 : lidocaine drip = 2
every 3 ry<3 : epi 1 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
