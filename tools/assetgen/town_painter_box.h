// Opens a town painter's body: the box's corners as x, y, w, h (not every painter uses all
// four) and the sticker `st` that draws into it with the box's outline width. Included only by
// the town_paint_*.cpp files, each of which undefines it at its end; no include guard, since
// painter files built in one unit include it again after the one before undefined it.
#define BOX                                          \
    const double x = b.x, y = b.y, w = b.w, h = b.h; \
    (void)x, (void)y, (void)w, (void)h;              \
    Sticker st(cr, outlineFor(b))
