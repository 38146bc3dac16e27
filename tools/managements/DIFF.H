# Good management of DIFF.H: shock at once (DEFIB 360 for the V-tach with no pressure, a
# synchronized cardioversion for one that keeps a pressure), calcium straight after, shock
# again; then bicarbonate and glucose-insulin.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry=1 : defib 360
once ry=2 bp>0 alert=4 iv=1 : morphine 2 mg
once ry=2 bp=0 : defib 360
once ry=2 bp>0 : cardiovert 200
once : abg
once : lytes
once : calcium 1 gram
every 1 ry=1 : defib 360
every 1 ry=2 bp=0 : defib 360
every 1 ry=2 bp>0 since_shock>1 : cardiovert 200
every 1 ry=2 bp>0 : cardiovert 360
once : bicarb 1 amp
once : glucose-insulin
once k>6 : calcium 5 cc
every 4 bp<30 : epi 1 mg
once : hyperventilate
every 1 cy>19 ry>4 bp>90 since_epi>3 : transfer
