/*
 * A Gfx backend that draws nothing and is current until useGfx installs another. It still hands
 * out texture and display-list names and counts those still held, which held() reports. gfx()
 * returns whichever backend is current.
 */
#include "platform/gfx.h"

#include <algorithm>

namespace {

class NullGfx final : public Gfx {
  public:
    void clearColor(float, float, float, float) override {}
    void clear(GL::Enum) override {}
    void viewport(int, int, int, int) override {}
    void enable(GL::Enum) override {}
    void disable(GL::Enum) override {}
    void alphaFunc(GL::Enum, float) override {}
    void blendFunc(GL::Enum, GL::Enum) override {}
    void depthMask(bool) override {}
    void shadeModel(GL::Enum) override {}
    void lineWidth(float) override {}
    void color4f(float, float, float, float) override {}
    void color4ub(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void begin(GL::Enum) override {}
    void end() override {}
    void vertex3d(double, double, double) override {}
    void texCoord2d(double, double) override {}
    void normal3d(double, double, double) override {}
    void lightfv(GL::Enum, GL::Enum, const float*) override {}
    void materialfv(GL::Enum, GL::Enum, const float*) override {}
    void lightModelfv(GL::Enum, const float*) override {}
    // Names start at 1, so 0 is never handed out.
    unsigned int genTexture() override {
        ++held_.textures;
        return ++lastTexture;
    }
    void deleteTexture(unsigned int name) override {
        // Name 0 and names never issued are ignored, and the count never drops below zero. The
        // name itself is not checked against earlier deletions.
        if (name != 0 && name <= lastTexture && held_.textures > 0) --held_.textures;
    }
    void bindTexture(unsigned int) override {}
    void texParameteri(GL::Enum, int) override {}
    void texEnvi(GL::Enum, int) override {}
    void texImage(int, int, int, GL::Enum, const unsigned char*) override {}
    // Returns the first of count consecutive names after the last one issued. For example, with
    // lastList 3 and count 2, it returns 4 and reserves 4..5.
    unsigned int genLists(int count) override {
        unsigned int first = lastList + 1;
        lastList += static_cast<unsigned int>(count);
        held_.lists += count;
        return first;
    }
    void deleteLists(unsigned int list, int count) override {
        // Subtracts count, floored at 0, once the first name is one that was issued.
        if (list != 0 && list <= lastList) held_.lists = std::max(held_.lists - count, 0);
    }
    void newList(unsigned int) override {}
    void endList() override {}
    void callList(unsigned int) override {}
    void polygonMode(GL::Enum, GL::Enum) override {}
    void cullFace(GL::Enum) override {}
    Held held() const override { return held_; }

  protected:
    void loadBackendMatrix(GL::Enum, const Matrix&) override {}

  private:
    unsigned int lastTexture = 0;
    unsigned int lastList = 0;
    Held held_;
};

NullGfx nullBackend;
// Starts out as the null backend, so drawing calls work before any real backend exists.
Gfx* current = &nullBackend;

} // namespace

Gfx& nullGfx() {
    return nullBackend;
}
Gfx& gfx() {
    return *current;
}
void useGfx(Gfx& backend) {
    // Stores only a pointer: the caller keeps the backend alive for as long as it stays current.
    current = &backend;
}
