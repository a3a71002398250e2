/*
 * Compares file identities to find the input that a save would overwrite.
 */
#include "replacedinput.h"

#include "platform.h"

namespace pluvex {

std::optional<QString> replacedInput(const QString &output, const QStringList &inputs)
{
    const QString target = fileIdentity(output);
    // Without this return, an input whose identity is empty too would match.
    if (target.isEmpty())
        return std::nullopt;
    for (const QString &input : inputs) {
        if (input.isEmpty())
            continue;
        if ((input == QLatin1String("-") ? standardInputIdentity() : fileIdentity(input)) == target)
            return input;
    }
    return std::nullopt;
}

} // namespace pluvex
