# Common error in PEDI.J: saline at a maintenance rate (10 cc/kg an hour) where the shocked
# infant needs 20 cc/kg boluses over 5 to 10 minutes, repeated.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 18
every 1 ry<3 : defib 36
once : iv
once : dextrostix
once : lytes
once : abg
once bp=0 et=0 : intubate
once hr<60 bp<60 et=0 : intubate
every 3 bp=0 et=1 iv!=1 since_epi>2 : epi 0.9 mg et
every 3 hr<60 bp<60 et=1 iv!=1 since_epi>2 : epi 0.9 mg et
every 3 bp=0 iv=1 since_epi>2 : epi 0.09 mg
every 3 hr<60 bp<60 iv=1 since_epi>2 : epi 0.09 mg
once iv=1 : saline = 90
every 1 cy>30 ry>4 bp>85 hr>90 since_epi>8 iv=1 : transfer
