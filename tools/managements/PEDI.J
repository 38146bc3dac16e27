# Good management of PEDI.J: the IV tried at once (in life an intraosseous needle), the glucose
# checked, and 20 cc/kg of saline over about 8 minutes, repeated while the pressure stays low; no
# bicarbonate, since the fluid corrects this acidosis. The tube and tube epinephrine only if he
# arrests or the rate falls under 60 with poor perfusion, and IV epinephrine once the IV runs.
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
once iv=1 : saline = 1350
once iv=1 cy>26 bp<70 : saline = 1350
once iv=1 cy>26 bp>=70 : saline = 100
once iv=1 cy>34 : saline = 40
every 1 cy>30 ry>4 bp>85 hr>90 since_epi>8 iv=1 : transfer
