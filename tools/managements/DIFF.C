# Good management of DIFF.C, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : intubate
once : iv
once et=1 : lidocaine 50 mg et
every 1 ry<3 : defib 100
every 6 et=1 iv!=1 : lidocaine 50 mg et
once iv=1 : kcl = 60, 500
once iv=1 : lidocaine drip = 1.5
once : lytes
every 3 ry<3 et=1 : epi 0.5 mg et
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 k>3 : transfer
