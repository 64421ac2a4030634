#ifndef PLATEWISE_RESOURCE_IDS_H
#define PLATEWISE_RESOURCE_IDS_H

// Resource numbers of the Windows program (platewise.rc.in), for the resource script and
// for the C++ code that loads them (LoadImageW, FindResourceW). Plain #defines: the
// resource compiler reads this file too.

// Icons. The program file's icon has the lowest number, so that Explorer shows it: the main
// window's icon with full-colour images for high DPI added.
#define IDI_PROGRAM 100    // the program file
#define IDI_JAPAN_FLAG 101 // main window
#define IDI_ABOUT 102      // About window
#define IDI_DATA_PLATE 103 // data plate location window
#define IDI_GLOBE 104      // link pointer of the About window's web address

// The two photographs of the data plate location window, as their JPEG files (RCDATA).
#define IDR_ENGINE_BAY_PHOTO 201 // 640 x 480, the engine bay with the plate circled
#define IDR_DATA_PLATE_PHOTO 202 // 320 x 240, the plate with the codes outlined

#endif
