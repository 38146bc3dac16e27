# Good management of EASY.K, in the order language: shocks at once; after conversion dopamine
# and dobutamine for the failing pump, lidocaine and its drip; TKO fluid only.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 200
once : abg
once : chemistry
every 1 ry<3 cy<2 : defib 360
once ry<3 cy>1 : lidocaine 100 mg
every 1 ry<3 : defib 360
every 3 ry<3 bp<30 cy>1 : epi 1 mg
once ry>4 bp<90 dopamine_rate=0 : dopamine = 10
once ry>4 bp<90 dopamine_rate>0 : dobutamine = 10
once ry>4 lidocaine_given=0 : lidocaine 100 mg
once ry>4 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 2
every 1 cy>19 ry>4 bp>85 since_epi>8 epinephrine_rate=0 : transfer
