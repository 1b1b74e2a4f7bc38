/*
 * Turns the arguments into one play session and its outcome into the exit status: 2 with the usage
 * text when there is nothing to play, 1 when a standard exception ends the session, otherwise what
 * Run returns.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/PlaySession.h"

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    app::CommandLine command = app::ParseCommandLine(arguments);
    if (!command.play) {
        std::cerr << "larkhaven: " << command.error << "\n" << app::Usage();
        return 2;
    }
    try {
        app::PlaySession session(*command.play, std::cout);
        return session.Run();
    } catch (const std::exception& error) {
        std::cerr << "larkhaven: " << error.what() << "\n";
        return 1;
    }
}
