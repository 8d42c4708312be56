// A window that drags a file: a press on it starts a drag of the file named
// on its command line, as a file manager's would, so that the screen tests
// drop a real file on the window through the X server's drag and drop.
//
// usage: drop_source FILE
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class DropSource final : public QWidget {
  public:
    explicit DropSource(const QString& path) : path_(path) {
        setWindowTitle(QStringLiteral("Drop source"));
        setFixedSize(120, 120);
        move(0, 0);
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        auto* files = new QMimeData;
        files->setUrls({QUrl::fromLocalFile(path_)});
        auto* drag = new QDrag(this);
        drag->setMimeData(files);
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        std::printf("%s\n", done == Qt::CopyAction ? "dropped" : "refused");
        std::fflush(stdout);
    }

  private:
    QString path_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drop_source FILE\n");
        return 2;
    }
    DropSource source(QString::fromLocal8Bit(argv[1]));
    source.show();
    return application.exec();
}
