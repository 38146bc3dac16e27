# Good management of EASY.D, in the order language: shock first, then the glucose strip and
# dextrose; epinephrine while V-fib persists; the strip again once the chemistry (drawn before
# the dextrose) has been shown, and more dextrose only if that strip is low.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 200
once : abg
once : chemistry
once : dextrostix
once sgl<60 : dextrose 1 amp
every 1 ry<3 : defib 360
every 3 ry<3 bp<30 cy>2 : epi 1 mg
once cy>10 : dextrostix
once cy>11 sgl<60 : dextrose 1 amp
every 1 cy>19 ry>4 bp>85 since_epi>8 epinephrine_rate=0 : transfer
