# Good management of PEDI.B in the current room: Potassium poisoning with V-tach and a weak pulse: calcium at once, insulin with dextrose 10%,
# bicarbonate; sedation and a synchronized 1 J/kg, then 2 J/kg; the NG tube, the chemistry.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : calcium chloride 2.8 cc
once : insulin 1.4 units
once : pediatric dextrose 70 cc
once : bicarb 14 meq
once : ng
once : chemistry
every 5 ry=2 bp>0 alert>=3 : midazolam 1.4 mg
once ry=2 bp>0 bp<90 : sync 14
every 2 ry=2 bp>0 bp<90 : sync 28
every 6 k>6 : calcium chloride 2.8 cc
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 28
every 1 bp=0 since_epi>=4 : epi 0.14 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
