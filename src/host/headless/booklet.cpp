// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/booklet.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <libdeflate.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "host/contrast.h"
#include "host/headless/answer_key.h"
#include "host/headless/booklet_words.h"
#include "host/headless/output_files.h"
#include "host/headless/pdf_pictures.h"
#include "host/headless/tour.h"
#include "host/headless/worker_pool.h"
#include "platform/png_writer.h"

namespace zyr {

namespace {

constexpr double margin_pt = 42;
constexpr double caption_pt = 10;
// Two pictures of 360 pt and their captions fill the page from here to as far from its foot.
constexpr double picture_margin_pt = 30;
constexpr const char* face = "DejaVu Sans";

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// One entry of the booklet: a tour stop, or the end screen.
struct Entry {
    std::string_view topic;
    std::string_view step;
};

std::vector<Entry> entries() {
    std::vector<Entry> out;
    for (const TourStop& stop : tour_stops()) out.push_back({stop.topic, stop.step});
    out.push_back({tour_end_topic, tour_end_step});
    return out;
}

// The title page and the contents come first; the pictures start on page 3.
constexpr int first_picture_page = 3;
int page_of(std::size_t entry) {
    return first_picture_page + static_cast<int>(entry) / booklet_pictures_per_page;
}

void text_at(cairo_t* cr, double x, double y, double size_pt, cairo_font_weight_t weight,
             std::string_view text) {
    cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL, weight);
    cairo_set_font_size(cr, size_pt);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, std::string(text).c_str());
}

void text_right(cairo_t* cr, double right_x, double y, double size_pt, std::string_view text) {
    const std::string s(text);
    cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size_pt);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    cairo_move_to(cr, right_x - extents.x_advance, y);
    cairo_show_text(cr, s.c_str());
}

void page_number(cairo_t* cr, int page) {
    text_right(cr, a4_width_pt - margin_pt, a4_height_pt - picture_margin_pt / 2, 9, std::to_string(page));
}

void title_page(cairo_t* cr, BookletLook look, const BookletWords& words) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    text_at(cr, margin_pt, 260, 40, CAIRO_FONT_WEIGHT_BOLD, words("Zyrkonada"));
    text_at(cr, margin_pt, 300, 18, CAIRO_FONT_WEIGHT_NORMAL,
            words("Lekcja o cieple: wszystkie strony do druku"));
    const char* const paper_notes[] = {
        "Każda strona lekcji w każdej pauzie i gotowa, ćwiczenie z kalorymetrem",
        "rozwiązane raz, pytania testu i koniec programu; na końcu klucz odpowiedzi.",
        "Czarne tło ekranu jest tu białym papierem, jasne napisy i linie są ciemne,",
        "a barwy, które się stykają, mają wyraźnie różne odcienie szarości.",
    };
    const char* const screen_notes[] = {
        "Każda strona lekcji w każdej pauzie i gotowa, ćwiczenie z kalorymetrem",
        "rozwiązane raz, pytania testu i koniec programu; na końcu klucz odpowiedzi.",
        "Obrazy w odcieniach szarości o jasności barw palety wysokiego kontrastu:",
        "każdy napis tak samo czytelny jak na ekranie, na każdej drukarce.",
    };
    double y = 360;
    for (const char* line : look == BookletLook::paper ? paper_notes : screen_notes) {
        text_at(cr, margin_pt, y, 11, CAIRO_FONT_WEIGHT_NORMAL, words(line));
        y += 16;
    }
    cairo_show_page(cr);
}

// Polish plural: 1 obraz, 2-4 obrazy (but 12-14 obrazów), else obrazów.
std::string_view pictures_word(int count) {
    if (count == 1) return "obraz";
    const bool few = count % 10 >= 2 && count % 10 <= 4 && (count % 100 < 12 || count % 100 > 14);
    return few ? "obrazy" : "obrazów";
}

constexpr const char* key_title = "Klucz odpowiedzi";

void contents_page(cairo_t* cr, const std::vector<Entry>& all, const BookletWords& words) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    text_at(cr, margin_pt, margin_pt + 20, 20, CAIRO_FONT_WEIGHT_BOLD, words("Spis treści"));
    double y = margin_pt + 60;
    for (std::size_t i = 0; i < all.size();) {
        std::size_t end = i;
        while (end < all.size() && all[end].topic == all[i].topic) ++end;
        const int count = static_cast<int>(end - i);
        text_at(cr, margin_pt, y, 12, CAIRO_FONT_WEIGHT_NORMAL, words(all[i].topic, "topic"));
        const std::string pictures = std::to_string(count) + ' ' + std::string(pictures_word(count));
        text_right(cr, a4_width_pt - margin_pt - 60, y, 10, words(pictures));
        text_right(cr, a4_width_pt - margin_pt, y, 12, words("str. " + std::to_string(page_of(i))));
        y += 22;
        i = end;
    }
    text_at(cr, margin_pt, y, 12, CAIRO_FONT_WEIGHT_NORMAL, words(key_title));
    text_right(cr, a4_width_pt - margin_pt, y, 12,
               words("str. " + std::to_string(page_of(all.size() - 1) + 1)));
    page_number(cr, 2);
    cairo_show_page(cr);
}

double on_pixel_grid(double pt) {
    return std::floor(pt / booklet_pt_per_pixel) * booklet_pt_per_pixel;
}

// WCAG 2 relative luminance of a colour, and the sRGB grey of a luminance.
double relative_luminance(Rgb c) {
    const auto linear = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
std::uint8_t grey_of(double luminance) {
    const double s =
        luminance <= 0.0031308 ? 12.92 * luminance : 1.055 * std::pow(luminance, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(std::clamp(s, 0.0, 1.0) * 255));
}

}  // namespace

// On paper, one palette for every screen; as the screen looks, each colour of the screen's high-contrast
// palette as the grey of its luminance, so every contrast the tour test proves on screen holds on paper.
Palette booklet_colours(BookletLook look, std::string_view screen) {
    if (look == BookletLook::paper) return paper_palette;
    const Palette& shown = palette_for(Contrast::high, screen);
    Palette greys{};
    for (std::size_t i = 0; i < greys.size(); ++i) {
        const std::uint8_t v = grey_of(relative_luminance(shown[i]));
        greys[i] = {v, v, v};
    }
    return greys;
}

namespace {

// The tour's pictures as the PDF holds them: each compressed once, as a shot is, on the shots' worker
// threads while the tour goes on, and drawn by cairo from a stand-in of a few pixels that put_pictures
// replaces with it once the PDF is written. An equal picture in the same colours is drawn from the same
// stand-in, so the PDF holds it once. A picture's rows go once compressed: equal digests are told apart by
// its compressed rows, so the memory of the tour's pictures is taken once, not once each.
class Pictures {
  public:
    explicit Pictures(int workers) : pool_(std::max(workers, 1)) {}

    // The stand-in for the picture in colours, made the first time it is seen.
    cairo_surface_t* stand_in(std::shared_ptr<const PackedPicture> rows, const Palette& colours) {
        const std::uint64_t digest = digest_of(*rows);
        for (const Seen& seen : seen_)
            if (seen.digest == digest && seen.picture->colours == colours && same_rows(seen, *rows))
                return seen.surface.get();
        Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, stand_in_width, stand_in_height),
                        cairo_surface_destroy);
        cairo_surface_flush(surface.get());
        auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
        if (pixels == nullptr) throw std::bad_alloc();
        const auto greys = stand_in_greys(seen_.size());
        for (std::size_t i = 0; i < greys.size(); ++i)
            pixels[i] = std::uint32_t{greys[i]} << 16 | std::uint32_t{greys[i]} << 8 | greys[i];
        cairo_surface_mark_dirty(surface.get());
        PdfPicture* slot = nullptr;
        {
            const std::lock_guard lock(mutex_);
            pictures_.push_back({rows->width, rows->height, {}, colours});
            slot = &pictures_.back();
            ++compressing_;
        }
        seen_.push_back({digest, slot, std::move(surface)});
        pool_.run([this, rows = std::move(rows), slot] { compress(*rows, *slot); });
        return seen_.back().surface.get();
    }
    // Every picture seen, once all are compressed.
    std::vector<PdfPicture> all() {
        std::unique_lock lock(mutex_);
        compressed_.wait(lock, [&] { return compressing_ == 0; });
        if (failed_) throw std::bad_alloc();
        return {pictures_.begin(), pictures_.end()};
    }

  private:
    struct Seen {
        std::uint64_t digest;
        const PdfPicture* picture;
        Surface surface;
    };

    // Whether rows are the seen picture's, by its compressed rows once they are made.
    bool same_rows(const Seen& seen, const PackedPicture& rows) {
        if (seen.picture->width != rows.width || seen.picture->height != rows.height) return false;
        std::unique_lock lock(mutex_);
        compressed_.wait(lock, [&] { return compressing_ == 0 || !seen.picture->compressed_rows.empty(); });
        const std::vector<std::uint8_t>& packed = seen.picture->compressed_rows;
        lock.unlock();
        if (packed.empty()) throw std::bad_alloc();
        const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflate(
            libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
        if (!inflate) throw std::bad_alloc();
        std::vector<std::uint8_t> unpacked(rows.rows.size());
        std::size_t size = 0;
        return libdeflate_zlib_decompress(inflate.get(), packed.data(), packed.size(), unpacked.data(),
                                          unpacked.size(), &size) == LIBDEFLATE_SUCCESS &&
               size == unpacked.size() && unpacked == rows.rows;
    }

    void compress(const PackedPicture& rows, PdfPicture& picture) {
        std::vector<std::uint8_t> compressed;
        try {
            compressed = compress_rows(rows);
        } catch (const std::bad_alloc&) {
        }
        {
            const std::lock_guard lock(mutex_);
            failed_ = failed_ || compressed.empty();
            picture.compressed_rows = std::move(compressed);
            --compressing_;
        }
        compressed_.notify_all();
    }

    std::vector<Seen> seen_;
    std::mutex mutex_;
    std::condition_variable compressed_;
    std::deque<PdfPicture> pictures_;  // by stand-in number; a deque keeps each in place as more come
    int compressing_ = 0;
    bool failed_ = false;
    WorkerPool pool_;  // last, so that its tasks end before what they use goes
};

// A picture the tour took, packed at once, and the colours it prints in.
struct TakenPicture {
    std::shared_ptr<const PackedPicture> rows;
    Palette colours{};
};

// The picture, one image pixel a screen pixel, scaled without smoothing.
void draw_picture(cairo_t* cr, Pictures& pictures, const TakenPicture& picture, double x, double y) {
    cairo_surface_t* stand_in = pictures.stand_in(picture.rows, picture.colours);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, booklet_pt_per_pixel * picture.rows->width / stand_in_width,
                booklet_pt_per_pixel * picture.rows->height / stand_in_height);
    cairo_set_source_surface(cr, stand_in, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, stand_in_width, stand_in_height);
    cairo_fill(cr);
    cairo_restore(cr);
}

[[noreturn]] void fail_on(const std::string& path, int error) {
    throw std::runtime_error("cannot write booklet '" + path + "': " + std::strerror(error));
}

// The booklet's file, which takes its name only when whole (an old booklet stays as it was until then);
// cairo writes it through here, so each write's failure is seen with its reason, the last ones too.
struct BookletFile {
    WholeFile file;
    int error = 0;

    static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length) {
        auto* self = static_cast<BookletFile*>(closure);
        if (self->error == 0 && !self->file.write(data, length)) self->error = errno;
        return self->error == 0 ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
    }
    // A write that failed is named by its own reason, before cairo's word for what followed from it.
    void check(const std::string& path, cairo_status_t status) const {
        if (error != 0) fail_on(path, error);
        if (status != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot write booklet '" + path +
                                     "': " + cairo_status_to_string(status));
    }
};

// The booklet's first pages and then the tour's pictures two to a page, laid out by a thread of its own as
// the tour hands them over, so that cairo's work (its fonts, each page's captions and streams) goes on beside
// the tour's drawing. The tour waits when a few pictures are waiting already; a failure here ends it at its
// next picture.
class PagePrinter {
  public:
    PagePrinter(cairo_t* cr, Pictures& pictures, std::vector<Entry> all, const std::string& path,
                BookletLook look, const BookletFile& file, const BookletWords& words)
        : cr_(cr),
          pictures_(pictures),
          entries_(std::move(all)),
          path_(path),
          look_(look),
          file_(file),
          words_(words),
          thread_([this] { print(); }) {}
    ~PagePrinter() {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
            waiting_.clear();
        }
        changed_.notify_all();
        thread_.join();
    }
    PagePrinter(const PagePrinter&) = delete;
    PagePrinter& operator=(const PagePrinter&) = delete;

    // On the tour's thread: the picture as it is now, to print in colours.
    void add(const Framebuffer& picture, const Palette& colours) {
        if (given_ >= entries_.size()) throw std::runtime_error("the tour took more pictures than it lists");
        auto rows = std::make_shared<PackedPicture>();
        pack_picture(picture, *rows);
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return failure_ || waiting_.size() < most_waiting; });
        if (failure_) std::rethrow_exception(failure_);
        waiting_.push_back({std::move(rows), colours});
        ++given_;
        lock.unlock();
        changed_.notify_all();
    }
    // Waits for every picture given to be laid out.
    void finish() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return failure_ || laid_out_ == given_; });
        if (failure_) std::rethrow_exception(failure_);
    }
    std::size_t taken() const { return given_; }

  private:
    static constexpr std::size_t most_waiting = 8;

    void print() {
        try {
            title_page(cr_, look_, words_);
            contents_page(cr_, entries_, words_);
            for (;;) {
                TakenPicture next;
                {
                    std::unique_lock lock(mutex_);
                    changed_.wait(lock, [&] { return closing_ || !waiting_.empty(); });
                    if (waiting_.empty()) return;
                    next = std::move(waiting_.front());
                    waiting_.pop_front();
                }
                changed_.notify_all();
                lay_out(next);
                {
                    const std::lock_guard lock(mutex_);
                    ++laid_out_;
                }
                changed_.notify_all();
            }
        } catch (...) {
            {
                const std::lock_guard lock(mutex_);
                failure_ = std::current_exception();
            }
            changed_.notify_all();
        }
    }

    void lay_out(const TakenPicture& picture) {
        // A file that failed (a full disk) ends the tour: nothing drawn after it would be kept.
        file_.check(path_, cairo_surface_status(cairo_get_target(cr_)));
        const int slot = static_cast<int>(next_) % booklet_pictures_per_page;
        const double slot_height = (a4_height_pt - 2 * picture_margin_pt) / booklet_pictures_per_page;
        // On whole pixels at 96 dpi, where a picture's pixel is one dot.
        const double x = on_pixel_grid((a4_width_pt - picture.rows->width * booklet_pt_per_pixel) / 2);
        const double y = on_pixel_grid(picture_margin_pt + slot * slot_height);
        draw_picture(cr_, pictures_, picture, x, y);
        cairo_set_source_rgb(cr_, 0, 0, 0);
        const Entry& e = entries_[next_];
        const double caption_y = y + picture.rows->height * booklet_pt_per_pixel + caption_pt + 4;
        const std::string topic = words_(e.topic, "topic");
        text_at(cr_, x, caption_y, caption_pt, CAIRO_FONT_WEIGHT_BOLD, topic);
        cairo_text_extents_t extents;
        cairo_text_extents(cr_, topic.c_str(), &extents);
        text_at(cr_, x + extents.x_advance, caption_y, caption_pt, CAIRO_FONT_WEIGHT_NORMAL,
                std::string(": ") + words_(e.step));
        ++next_;
        if (slot == booklet_pictures_per_page - 1 || next_ == entries_.size()) {
            page_number(cr_, page_of(next_ - 1));
            cairo_show_page(cr_);
        }
    }

    cairo_t* cr_;
    Pictures& pictures_;
    const std::vector<Entry> entries_;
    const std::string& path_;
    const BookletLook look_;
    const BookletFile& file_;
    const BookletWords& words_;
    std::size_t given_ = 0;  // by the tour's thread
    std::size_t next_ = 0;   // the entry laid out next, by the printer's
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<TakenPicture> waiting_;
    std::size_t laid_out_ = 0;
    std::exception_ptr failure_;
    bool closing_ = false;
    std::thread thread_;  // last: it starts once all the rest is there
};

// Takes the tour's shots as they come, in the palette of the screen shown.
class BookletSink final : public ReplaySink {
  public:
    BookletSink(PagePrinter& printer, BookletLook look) : printer_(printer), look_(look) {}

    void event(std::int64_t, std::string_view) override {}
    bool takes_events() const override { return false; }
    void screen(std::string_view name) override { screen_ = name; }
    void shot(const std::string&, const Framebuffer& picture) override {
        printer_.add(picture, booklet_colours(look_, screen_));
    }

  private:
    PagePrinter& printer_;
    BookletLook look_;
    std::string screen_;  // the screen shown, whose palette its pictures print in
};

// The answer key after the pictures, as text a reader can search: a heading, then its lines page by page.
void key_pages(cairo_t* cr, int first_page, const BookletWords& words) {
    using enum KeyLine::Kind;
    int page = first_page;
    cairo_set_source_rgb(cr, 0, 0, 0);
    text_at(cr, margin_pt, margin_pt + 20, 20, CAIRO_FONT_WEIGHT_BOLD, words(key_title));
    double y = margin_pt + 50;
    for (const KeyLine& line : answer_key(words)) {
        const bool heading_line = line.kind == heading;
        const double before = heading_line ? 22 : line.kind == question ? 15 : 12.5;
        if (y + before > a4_height_pt - margin_pt) {
            page_number(cr, page++);
            cairo_show_page(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            y = margin_pt + 10;
        }
        y += before;
        const bool bold = heading_line || line.kind == question || line.kind == right_option;
        const double indent = line.kind == option || line.kind == right_option ? 16 : 0;
        text_at(cr, margin_pt + indent, y, heading_line ? 13 : 9.5,
                bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL, line.text);
    }
    page_number(cr, page);
    cairo_show_page(cr);
}

// SOURCE_DATE_EPOCH, when set, dates the booklet, so that two runs of one build give the same file.
void date_from_source_epoch(cairo_surface_t* pdf) {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch == nullptr || *epoch == '\0') return;
    char* end = nullptr;
    errno = 0;
    const long long seconds = std::strtoll(epoch, &end, 10);
    if (*end != '\0' || errno != 0 || seconds < 0) return;
    const auto when = static_cast<std::time_t>(seconds);
    std::tm utc{};
    if (gmtime_r(&when, &utc) == nullptr) return;
    char date[32];
    if (std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%SZ", &utc) == 0) return;
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATE_DATE, date);
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_MOD_DATE, date);
}

// Cairo's font caches and fontconfig's behind them go with the booklet, however it ends: a leak checker sees
// none left.
struct FontCaches {
    FontCaches() = default;
    FontCaches(const FontCaches&) = delete;
    FontCaches& operator=(const FontCaches&) = delete;
    ~FontCaches() {
        cairo_debug_reset_static_data();
        FcFini();
    }
};

cairo_status_t append_to(void* pdf, const unsigned char* data, unsigned int length) {
    try {
        static_cast<std::string*>(pdf)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_NO_MEMORY;
    }
}

// Cairo writes the PDF into memory with stand-ins for the pictures; the file gets it with the pictures in.
ReplayEnd print_tour(BookletFile& file, const std::string& path, const std::function<void()>& program,
                     BookletLook look, std::string_view language) {
    std::string bytes;
    Surface pdf(cairo_pdf_surface_create_for_stream(append_to, &bytes, a4_width_pt, a4_height_pt),
                cairo_surface_destroy);
    file.check(path, cairo_surface_status(pdf.get()));
    const BookletWords words(language);
    cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_TITLE,
                                   words("Zyrkonada: lekcja o cieple").c_str());
    date_from_source_epoch(pdf.get());
    Context cr(cairo_create(pdf.get()), cairo_destroy);
    const std::vector<Entry> all = entries();
    Pictures pictures(shot_workers_for_cores());
    ReplayEnd end;
    {
        PagePrinter printer(cr.get(), pictures, all, path, look, file, words);
        BookletSink sink(printer, look);
        end = run_tour(program, sink, language);
        printer.finish();
        if (printer.taken() != all.size())
            throw std::runtime_error("the tour took " + std::to_string(printer.taken()) + " pictures of " +
                                     std::to_string(all.size()));
    }
    key_pages(cr.get(), page_of(all.size() - 1) + 1, words);
    file.check(path, cairo_status(cr.get()));
    cr.reset();
    cairo_surface_finish(pdf.get());
    file.check(path, cairo_surface_status(pdf.get()));
    const std::string whole = put_pictures(bytes, pictures.all());
    file.check(path, BookletFile::write(&file, reinterpret_cast<const unsigned char*>(whole.data()),
                                        static_cast<unsigned int>(whole.size())));
    return end;
}

}  // namespace

ReplayEnd write_booklet(const std::string& path, const std::function<void()>& program, BookletLook look,
                        std::string_view language) {
    const FontCaches caches;
    BookletFile file;
    if (!file.file.open(path)) fail_on(path, errno);
    const ReplayEnd end = print_tour(file, path, program, look, language);
    if (!file.file.finish()) fail_on(path, errno);
    return end;
}

}  // namespace zyr
