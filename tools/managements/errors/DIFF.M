# Common error in DIFF.M: the rising potassium is missed: no NG tube, no glucose-insulin.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry=2 : lidocaine 100 mg
once : abg
once : lytes
every 1 ry=1 : defib 360
every 4 bp<30 ry!=2 : epi 1 mg
once ry>6 : atropine 1 mg
once ry>6 cy>4 : atropine 1 mg
once lidocaine_given=1 : lidocaine drip = 2
once ry>5 hr<50 bp<80 cy>6 : epi drip = 0.1
every 1 cy>19 ry>4 bp>90 since_epi>3 : transfer
