# Good management of DIFF.C: no tube while she is awake; a V-tach with a pressure is cardioverted;
# V-fib gets the adult energies, 200 then 360; tube and tube drugs once she is no longer awake;
# potassium and a lidocaine drip once the IV runs.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : iv
once ry<3 bp=0 : defib 200
once : abg
once : lytes
once ry<3 alert<4 : intubate
every 4 ry<3 bp=0 et=1 iv!=1 : epi 2 mg et
once ry<3 et=1 iv!=1 : lidocaine 100 mg et
every 4 bp<30 iv=1 : epi 1 mg
once ry=1 : defib 200
every 1 ry=1 : defib 360
every 1 ry=2 bp=0 : defib 360
once ry=2 bp>0 alert=4 iv=1 : morphine 2 mg
every 1 ry=2 bp>0 since_shock>2 : cardiovert 100
every 1 ry=2 bp>0 : cardiovert 200
once iv=1 : kcl = 40, 500
once iv=1 lidocaine_given=0 : lidocaine 50 mg
once iv=1 : lidocaine drip = 1.5
once ry>5 hr<50 bp<90 iv=1 cy>8 : atropine 1 mg
once cy>12 : lytes
every 1 cy>19 ry>4 bp>90 k>3 since_epi>3 : transfer
