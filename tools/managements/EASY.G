# Good management of EASY.G, in the order language: an IV and lidocaine, sedation, then a
# synchronized cardioversion at 100; a shock at once if the pulse is lost; lidocaine drip.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : abg
once : chemistry
once : iv
once iv=1 : lidocaine 100 mg
once iv=1 lidocaine_given=1 : morphine 2 mg
every 1 ry=2 lidocaine_given=1 bp>=30 : cardiovert 100
every 1 ry<3 bp<30 : defib 200
once ry>4 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 2
every 1 cy>19 ry>4 bp>85 since_epi>8 epinephrine_rate=0 : transfer
