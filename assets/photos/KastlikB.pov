// The class-book cabinet after class book TL2 has been taken.
#declare Taken = 1;
#include "KastlikA.pov"
