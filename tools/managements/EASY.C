# Good management of EASY.C, in the order language: full-energy shocks, epinephrine every 3
# minutes, lidocaine when the shocks fail; ventilate well and let the gases decide on
# bicarbonate; a lidocaine drip once a rhythm returns, atropine for a slow pulse.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry<3 cy<1 : defib 360
once : hyperventilate
once : abg
once : chemistry
every 3 ry<3 bp<30 : epi 1 mg
once ry<3 lidocaine_given=0 cy>1 : lidocaine 100 mg
every 1 ry<3 : defib 360
once bic<16 : bicarb 1 amp
once ry>4 lidocaine_given=0 : lidocaine 100 mg
once ry>4 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 2
once ry>4 hr<50 bp<100 : atropine 1 mg
every 1 cy>19 ry>4 bp>85 since_epi>8 epinephrine_rate=0 : transfer
