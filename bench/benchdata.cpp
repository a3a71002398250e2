#include "benchdata.h"

#include <QFile>

#include <cmath>
#include <random>

namespace pluvex::bench {

QByteArray dailyRainfallFile(int days, unsigned seed)
{
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::exponential_distribution<double> heavy(1.0 / 12.0);
    QByteArray file;
    file.reserve(qsizetype(days) * 6);
    for (int day = 0; day < days; ++day) {
        const double u = uniform(engine);
        double depth;
        if (u < 0.45)
            depth = 0.0;
        else if (u < 0.67)
            depth = std::round(uniform(engine) * 20.0) / 10.0;
        else
            depth = 2.1 + std::round(heavy(engine) * 10.0) / 10.0;
        file += QByteArray::number(depth, 'f', 1);
        file += '\n';
    }
    return file;
}

bool writeDailyRainfallFile(const QString &path, int days)
{
    QFile file(path);
    const QByteArray bytes = dailyRainfallFile(days);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace pluvex::bench
