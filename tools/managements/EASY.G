# Good management of EASY.G, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : iv
once iv=1 : lidocaine 100 mg
every 1 ry<3 lidocaine_given=1 : cardiovert 100
every 1 ry=1 : defib 200
once lidocaine_given=1 ry>4 : lidocaine drip = 2
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
