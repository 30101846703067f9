/* A program of someone else's that builds against an installed Velmora: it compiles with the
   installed header, links the installed library and calls it. */
#include <velmora.h>

#include <stdio.h>

/* A vector in the library's layout, static so that nothing is allocated. */
static struct {
    intptr_t reference_count;
    intptr_t length;
    int32_t elements[5];
} vector = {1, 5, {1, 2, -4, 7, 0}};

int main(void) {
    const int32_t evens = Count_Chet(vector.elements);
    if (evens != 3) {
        fprintf(stderr, "Count_Chet counted %d even elements of 1 2 -4 7 0, not 3\n", (int)evens);
        return 1;
    }
    return 0;
}
