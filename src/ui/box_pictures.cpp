// The pictures of the about and exit boxes.
#include "ui/pictures.h"

const std::map<std::string, PicturePainter>& BoxPictures()
{
    static const std::map<std::string, PicturePainter> pictures;
    return pictures;
}
