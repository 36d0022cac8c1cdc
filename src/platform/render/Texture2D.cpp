// Texture2D: ids, pixel replacement and painting on demand.
#include "platform/render/Texture2D.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>
#include <utility>

#include "platform/app/Log.h"

namespace engine {

namespace {

// Holds pictures that are either given as pixels or painted when first needed, each under its own
// id. pixels() paints on the calling thread, while PaintAhead marks the picture and queues it for
// a single worker, which comes back through PaintQueued. The picture's mutex guards its pixels and
// the m_AheadWanted mark. Whoever supplies the pixels first clears the mark, so a queued job that
// was overtaken does nothing.
std::atomic<uint64_t> s_NextTextureId{0};

// One worker for paintings ahead, in the order asked; it ends with the process.
class AheadPainter {
public:
    using Job = std::shared_ptr<const Texture2D>;

    // Jobs still waiting are dropped, but a painting under way is finished before the join
    // returns. The flag is set under the mutex so that the worker cannot miss it between its check
    // and its sleep.
    ~AheadPainter() {
        {
            std::lock_guard lock(m_Mutex);
            m_Stop = true;
            m_Jobs.clear();
        }
        m_Wake.notify_all();
        if (m_Thread.joinable()) m_Thread.join();
    }

    void Add(Job job, void (*paint)(const Texture2D&)) {
        {
            std::lock_guard lock(m_Mutex);
            m_Jobs.push_back(std::move(job));
            // The worker starts with the first job and keeps that call's paint function for all
            // later ones.
            if (!m_Thread.joinable()) m_Thread = std::thread([this, paint] { Run(paint); });
        }
        m_Wake.notify_all();
    }

private:
    void Run(void (*paint)(const Texture2D&)) {
        std::unique_lock lock(m_Mutex);
        for (;;) {
            m_Wake.wait(lock, [&] { return m_Stop || !m_Jobs.empty(); });
            if (m_Stop) return;
            Job job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
            // Painting runs unlocked, so Add need not wait for it.
            lock.unlock();
            paint(*job);
            // Let go before locking again: if this was the last owner, the picture is destroyed
            // outside the queue's lock.
            job.reset();
            lock.lock();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<Job> m_Jobs;
    bool m_Stop = false;
    std::thread m_Thread;
};

AheadPainter& Ahead() {
    static AheadPainter painter;
    return painter;
}

}  // namespace

Texture2D::Texture2D(PixelBuffer pixels, std::string name, bool smooth)
    : m_Pixels(std::move(pixels)),
      m_Width(m_Pixels.width),
      m_Height(m_Pixels.height),
      m_Name(std::move(name)),
      m_Smooth(smooth),
      m_Id(++s_NextTextureId) {}

Texture2D::Texture2D(int width, int height, Painter paint, std::string name, bool smooth)
    : m_Paint(std::move(paint)),
      m_Width(width),
      m_Height(height),
      m_Name(std::move(name)),
      m_Smooth(smooth),
      m_Id(++s_NextTextureId) {}

const PixelBuffer& Texture2D::pixels() const {
    std::lock_guard lock(m_Mutex);
    // Cancels a queued painting, which would otherwise paint the picture again after its pixels
    // were released.
    m_AheadWanted = false;
    Paint(false);
    return m_Pixels;
}

// The caller must hold m_Mutex. Does nothing when pixels are already there, or when there is no
// painter or no valid size.
void Texture2D::Paint(bool onWorker) const {
    if (!m_Pixels.empty() || !m_Paint || m_Width <= 0 || m_Height <= 0) return;
    m_Pixels = m_Paint();
    if (m_Pixels.width == m_Width && m_Pixels.height == m_Height) return;
    // The worker drops a wrongly sized result silently; the next pixels() call paints again and
    // does the logging.
    if (onWorker) {
        m_Pixels = PixelBuffer();
        return;
    }
    // Sprites measure the picture by its stated size; a painter that breaks it would
    // stretch or crop the art, so the picture shows as clear instead.
    Log::Error("picture '" + m_Name + "' painted at " + std::to_string(m_Pixels.width) + "x" +
               std::to_string(m_Pixels.height) + ", not its " + std::to_string(m_Width) + "x" +
               std::to_string(m_Height));
    m_Pixels = PixelBuffer(m_Width, m_Height);
}

void Texture2D::PaintQueued(const Texture2D& picture) {
    std::lock_guard lock(picture.m_Mutex);
    // Asked for on the game thread meanwhile, and maybe uploaded and let go already.
    if (!picture.m_AheadWanted) return;
    picture.m_AheadWanted = false;
    picture.Paint(true);
}

void Texture2D::PaintAhead(std::shared_ptr<const Texture2D> picture) {
    if (!picture) return;
    {
        std::lock_guard lock(picture->m_Mutex);
        // Nothing to do ahead for a picture without a painter or with its pixels in memory.
        if (!picture->m_Paint || !picture->m_Pixels.empty()) return;
        picture->m_AheadWanted = true;
    }
    // Queued after the scope above has released the picture's lock, so the two locks are not held
    // together here.
    Ahead().Add(std::move(picture), &Texture2D::PaintQueued);
}

bool Texture2D::holdsPixels() const {
    std::lock_guard lock(m_Mutex);
    return !m_Pixels.empty();
}

void Texture2D::ReleasePixels() const {
    std::lock_guard lock(m_Mutex);
    // Without a painter these pixels could not be made again, so they stay.
    if (m_Paint) m_Pixels = PixelBuffer();
}

void Texture2D::SetPixels(PixelBuffer pixels) {
    std::lock_guard lock(m_Mutex);
    m_AheadWanted = false;
    m_Pixels = std::move(pixels);
    m_Width = m_Pixels.width;
    m_Height = m_Pixels.height;
    // With the painter gone, the new pixels cannot be painted over and ReleasePixels keeps them.
    m_Paint = nullptr;
    // The id stays the same, so Renderer::Resolve sees the changed version and updates its
    // existing texture.
    ++m_Version;
}

}  // namespace engine
