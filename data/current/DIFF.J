"Ruptured abdominal aortic aneurysm: shock from"
"blood loss, still bleeding inside.  His beta-blocker"
hides the fast pulse of blood loss.
"Give BLOOD 500 CC (O-negative, uncrossmatched) and"
repeat; in life a massive transfusion protocol.
"Aim for a systolic near 80-90, not higher, until the"
"surgeon clamps the aorta: a higher one bleeds more."
"Saline only as a bridge: liters of it dilute clots."
Pressors cannot fill an empty tank; MAST is not used.
Transfer straight to the operating room.
