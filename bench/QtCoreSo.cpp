// The baseline of the start-up figure: a program on Qt Core alone that prints a line.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::puts("mero-lct 0");
    return 0;
}
