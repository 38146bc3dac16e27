# Good management of DIFF.K: warming first, epinephrine spaced out while cold, shocks and
# bretylium only for V-fib.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : temp
once : warming
once ry<3 bp=0 : defib 360
once : abg
once : lytes
once : intubate
once : hyperventilate
every 6 bp<30 : epi 1 mg
once ry<3 : bretylium 250 mg
once ry>4 cy>8 shocks>0 : bretylium 250 mg
every 1 ry=1 : defib 360
every 1 ry=2 bp=0 : defib 360
once ry=2 bp>0 alert=4 iv=1 : morphine 2 mg
every 1 ry=2 bp>0 since_shock>2 : cardiovert 100
every 1 ry=2 bp>0 since_shock>1 : cardiovert 200
every 1 ry=2 bp>0 : cardiovert 360
once cy>10 : saline = 150
every 3 cy>2 : temp
every 1 cy>19 ry>4 bp>90 temp>92 since_epi>3 : transfer
