# Good management of EASY.J, in the order language: the V-tach with barely a pulse is shocked
# at once, 300-360 next; epinephrine while there is no pulse and lidocaine when shocks fail;
# its drip once a rhythm returns; the tube once the rhythm holds if he is not yet awake.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 200
once : abg
once : chemistry
every 1 ry<3 cy<2 : defib 300
once ry<3 lidocaine_given=0 : lidocaine 100 mg
every 3 ry<3 bp<30 cy>2 : epi 1 mg
every 1 ry<3 : defib 360
once ry>4 lidocaine_given=0 : lidocaine 100 mg
once ry>4 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 2
once ry>4 alert<4 : intubate
every 1 cy>19 ry>4 bp>85 since_epi>8 epinephrine_rate=0 : transfer
