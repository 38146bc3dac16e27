# Good management of PEDI.B in the current room:
# potassium poisoning with V-tach and a weak pulse: calcium at once, then sedation and a
# synchronized 1 J/kg, then 2 J/kg; the NG tube; bicarbonate, insulin with dextrose 10%; the
# chemistry and calcium once more while the potassium stays high. Pulseless V-tach (no
# pressure of 40) is defibrillated, unsynchronized, at 2 then 4 J/kg.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp<40 since_shock>=2 shocks=0 : defib 28
every 1 ry>=1 ry<=2 bp<40 since_shock>=2 shocks>=1 : defib 56
once : calcium chloride 2.8 cc
once ry=2 bp>=40 since_calcium>1 alert>=3 : midazolam 1 mg
once ry=2 bp>=40 since_calcium>1 : sync 14
every 2 ry=2 bp>=40 since_calcium>1 : sync 28
once : ng
once : bicarb 14 meq
once : insulin 1.4 units
once : dextrose 70 cc
once : chemistry
every 3 bp<40 cy>2 since_epi>=4 : epi 0.14 mg
once k>6 ca<12 since_calcium>9 : calcium chloride 2.8 cc
every 1 cy>19 ry>4 bp>85 since_shock>=6 since_epi>=6 epinephrine_rate=0 : transfer
