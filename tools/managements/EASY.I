# Good management of EASY.I, in the order language: a sedated, synchronized cardioversion
# (the atria fibrillate again at once), then digoxin for the rate and a little saline.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : abg
once : chemistry
once : morphine 2 mg
once : cardiovert 200
once : digoxin 0.5 mg
once : saline = 500
once cy>8 hr>115 : digoxin 0.25 mg
every 1 ry<3 : defib 200
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
