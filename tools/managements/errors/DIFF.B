# Common error in DIFF.B: no temperature taken and no warming: the cold is missed.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : intubate
once : abg
once : lytes
once et=1 : epi 2 mg et
once et=1 : naloxone 2 mg et
once : hyperventilate
once : iv
every 1 ry=1 : defib 360
every 1 ry=2 bp=0 : defib 360
once ry=2 bp>0 alert=4 iv=1 : morphine 2 mg
every 1 ry=2 bp>0 since_shock>2 : cardiovert 100
every 1 ry=2 bp>0 since_shock>1 : cardiovert 200
every 1 ry=2 bp>0 : cardiovert 360
every 4 et=1 : naloxone 2 mg et
every 7 bp<30 et=1 : epi 2 mg et
once iv=1 : saline = 200
every 1 cy>19 ry>4 bp>90 since_epi>3 : transfer
