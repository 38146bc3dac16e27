# Good management of EASY.E, in the order language: shock, an IV, saline fast until the
# systolic is near 90 and then slower; epinephrine only while there is no pulse; lidocaine and
# its drip once V-fib comes back.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 200
once : abg
once : chemistry
once : iv
once ry<3 shocks>1 iv=1 lidocaine_given=0 : lidocaine 100 mg
every 1 ry<3 : defib 360
once iv=1 : open iv
every 3 ry<3 bp<30 iv=1 : epi 1 mg
once ry>4 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 2
once iv=1 ry>4 bp>95 iv_rate>40 : saline = 300
once iv=1 ry>4 bp<85 iv_rate<40 cy>10 : saline = 3000
once iv=1 ry>4 bp>100 iv_rate>20 cy>10 : saline = 200
every 1 cy>19 ry>4 bp>85 since_epi>8 epinephrine_rate=0 : transfer
