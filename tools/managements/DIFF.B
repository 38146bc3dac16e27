# Good management of DIFF.B: tube drugs, naloxone repeated, warming, epinephrine spaced out
# while he is cold.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : intubate
once : abg
once : lytes
once : temp
once : warming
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
every 3 cy>2 : temp
every 1 cy>19 ry>4 bp>90 temp>93 since_epi>3 : transfer
