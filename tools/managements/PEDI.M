# Good management of PEDI.M: shocks at 2 then 4 J/kg, lidocaine with a drip, and an inotrope
# rather than fluid for the weak heart.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 40
once : abg
once : lytes
once ry<3 : lidocaine 20 mg
every 1 ry<3 : defib 80
once lidocaine_given=1 : lidocaine drip = 0.5
once ry>4 : dobutamine = 8
once ry>4 bp<85 cy>5 : dopamine = 5
every 3 bp<30 cy>2 : epi 0.2 mg
every 1 cy>19 ry>4 bp>85 since_epi>8 : transfer
