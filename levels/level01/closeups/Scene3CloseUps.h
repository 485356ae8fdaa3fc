#pragma once
// The rows of close-ups 24 to 28 (see Scene2And3CloseUps.h for what each panel holds).
namespace qm {

class CloseUpPanels;

struct Scene3CloseUps {
    static void add(CloseUpPanels& panels);
};

}  // namespace qm
