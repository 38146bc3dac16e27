# Good management of EASY.H, in the order language: the pulseless V-tach is shocked at once and
# epinephrine follows while it stays pulseless; an IV and naloxone, repeated while he stays
# unresponsive; the tube and good ventilation if he does not wake; lidocaine if V-tach returns.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry<3 : defib 200
once : abg
once : chemistry
once : iv
every 3 ry<3 iv=1 cy>1 : epi 1 mg
once iv=1 : naloxone 2 mg
once alert<3 : intubate
once et=1 : hyperventilate
every 3 iv=1 alert<4 : naloxone 2 mg
once ry<3 iv=1 cy>3 : lidocaine 100 mg
every 1 cy>19 ry>4 bp>85 since_epi>8 epinephrine_rate=0 : transfer
