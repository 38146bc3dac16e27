# Good management of PEDI.C: shocks at 2 then 4 J/kg, an IV, epinephrine and lidocaine only
# when the shocks fail.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 80
every 1 ry<3 : defib 160
once : abg
once : lytes
once : iv
every 3 bp<30 iv=1 cy>1 : epi 0.4 mg
once ry<3 iv=1 cy>1 : lidocaine 40 mg
once lidocaine_given=1 : lidocaine drip = 1
every 1 cy>19 ry>4 bp>85 since_epi>8 : transfer
