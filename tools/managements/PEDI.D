# Good management of PEDI.D: shocks at 2 then 4 J/kg, epinephrine if they fail, lidocaine with a
# drip against recurrence, airway and chemistry.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 110
every 1 ry<3 : defib 220
once : abg
once : iv
every 3 bp<30 iv=1 cy>1 : epi 0.5 mg
once iv=1 lidocaine_given=0 : lidocaine 55 mg
once lidocaine_given=1 : lidocaine drip = 1.5
once : intubate
once : hyperventilate
once : lytes
every 1 cy>19 ry>4 bp>85 since_epi>8 : transfer
