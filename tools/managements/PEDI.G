# Good management of PEDI.G: ventilation through the tube, shocks at 2 then 4 J/kg, epinephrine
# if they fail, bicarbonate while the gases show severe acidosis, lidocaine, warming.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : hyperventilate
once ry<3 : defib 60
once : lytes
every 1 ry<3 : defib 120
once : abg
once : iv
every 3 bp<30 iv=1 cy>1 : epi 0.3 mg
every 3 bp<30 iv!=1 cy>1 : epi 2.5 mg et
once iv=1 bic<15 : pediatric bicarb 30 meq
once cy>9 : abg
once iv=1 bic<15 since_bicarb>8 : pediatric bicarb 30 meq
once ry<3 iv=1 cy>3 : lidocaine 30 mg
once lidocaine_given=1 : lidocaine drip = 1
once : warming
every 1 cy>19 ry>4 bp>85 since_epi>8 : transfer
