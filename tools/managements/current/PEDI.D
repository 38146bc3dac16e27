# Good management of PEDI.D in the current room:
# V-fib with a long QT: 2 J/kg, then the device's 200; epinephrine after the second shock,
# lidocaine after the third and for V-tach with a pulse (amiodarone lengthens the QT);
# magnesium; the chemistry.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp<40 shocks=0 : defib 110
every 1 ry>=1 ry<=2 bp<40 shocks>=1 since_shock>=2 : defib 200
once ry>=1 ry<=2 bp<40 shocks>=3 : lidocaine 55 mg
once iv=0 : iv
once iv=2 : io
every 1 bp<40 ry>=3 since_epi>=4 : epi 0.55 mg
every 1 bp<40 ry<=2 shocks>=2 since_epi>=4 : epi 0.55 mg
every 5 ry=2 bp>=40 bp<70 alert>=4 : midazolam 2 mg
every 2 ry=2 bp>=40 bp<70 : sync 55
once ry=2 bp>=40 shocks>=1 : lidocaine 55 mg
every 4 ry>=5 hr<60 bp>=40 bp<70 since_epi>=4 : epi 0.55 mg
once : magnesium 2 g
once : chemistry
once et=0 bp<40 cy>=4 : intubate
once ry>=5 bp>=40 shocks>=1 lidocaine_doses=0 : lidocaine 55 mg
# Optional today: lidocaine after return, a second hold on the rhythm beside amiodarone:
once ry>=5 bp>=40 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 1.6
once ry>4 bp>=40 bp<70 cy>2 since_shock>=2 : norepinephrine = 0.1
every 1 cy>19 ry>4 bp>85 since_shock>=6 since_epi>=6 epinephrine_rate=0 : transfer
