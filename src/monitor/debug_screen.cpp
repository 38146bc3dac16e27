// The debug screen: the main fields of the patient state on one screen, for checking the model
// while a case runs. It takes no simulated time and stays visible around the order prompt until
// the next minute redraws the monitor.
#include "monitor/debug_screen.h"

#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "platform/console.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

namespace vantrel {

namespace {

struct Item {
    std::string_view label;
    float value;
    std::string_view format; // empty: the short number form
};

float f(i16 x) {
    return static_cast<float>(x);
}

void print_line(std::initializer_list<Item> items) {
    for (const auto& item : items) {
        print_text(item.label);
        if (item.format.empty())
            print_number(item.value);
        else
            print_using(item.format, item.value);
    }
    print_text("", true);
}

} // namespace

void show_debug() {
    clear_screen();
    locate(1, 1);
    print_text("patient=");
    print_text(run.patient);
    print_line({{" wt=", ps.wt, "###.#"}, {" xl%=", f(ps.xl), ""}});
    print_line({{"bic=", ps.bic, "##.##"},
                {" k=", ps.k, "##.##"},
                {" tk=", ps.tk, "##.##"},
                {" ca=", ps.ca, "##.##"},
                {" narc=", ps.narc, "#.##"}});
    print_line({{"temp=", ps.temp, "###.##"},
                {" sgl=", ps.sgl, "###.#"},
                {" vol=", ps.vol, "#.##"},
                {" mast=", ps.mast, "#.##"}});
    print_line({{"hyp%=", f(ps.hyp), ""},
                {" et%=", f(ps.et), ""},
                {" iv%=", f(ps.iv), ""},
                {" heat%=", f(ps.heat), ""}});
    print_line({{"epic=", ps.epic, "##.#"},
                {" lido=", ps.lido, "###.#"},
                {" dig=", ps.dig, "#.####"},
                {" tatr=", ps.tatr, "#.####"}});
    print_line({{"au=", ps.au, "#.###"}, {" ct=", ps.ct, "#.###"}, {" fv=", ps.fv, "#.###"}});
    print_line({{"cb=", ps.cb, "#.###"}, {" dr=", ps.dr, "#.###"}, {" fp=", ps.fp, "#.###"}});
    print_line({{"pr=", ps.pr, ""},
                {" rr=", ps.rr, ""},
                {" stl=", ps.stl, ""},
                {" ry%=", f(ps.ry), ""},
                {" st%=", f(ps.st), ""},
                {" t%=", f(ps.t), ""},
                {" qrs%=", f(ps.qrs), ""}});
    print_line({{"cy%=", f(ps.cy), ""},
                {" dwn%=", f(ps.dwn), ""},
                {" res=", ps.res, "#.###"},
                {" bp=", std::floor(ps.bp), ""}});
    print_line(
        {{"dea=", ps.dea, "##.###"}, {" dfe=", ps.dfe, "##.###"}, {" dfv=", ps.dfv, "##.###"}});
    print_line({{"dcb=", ps.dcb, "##.###"}, {" dec=", ps.dec, "##.###"}});
    print_line({{"S=", ps.S, "#.##"}, {" fps=", ps.fps, "#.##"}, {" cbs=", ps.cbs, "#.##"}});
    print_line({{"fd=", ps.fd, "#.##"}, {" imi=", ps.imi, "#.##"}, {" icb=", ps.icb, "#.##"}});
    print_line({{"ad=", ps.ad, "#.####"}, {" cns=", ps.cns, "#.####"}});
    run.minute_passes = 0.0f;
    press_return();
}

} // namespace vantrel
