# Good management of DIFF.J, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : saline = 6000
once : mast
once : lytes
once : abg
once bp<80 cy>3 : dopamine = 5
once bp>110 : saline = 400
once bp>110 dopamine_rate>0 : stop dopamine
every 1 ry<3 : defib 200
every 3 ry<3 : epi 1 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
