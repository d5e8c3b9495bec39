/*
 * Turns the command line into an Options value that has passed every check, or ends the process.
 * QCommandLineParser splits the arguments and deals with --help and unknown options itself; the
 * values are then converted and tested in turn. The first bad one prints its message with the help
 * text to the error stream and exits with status 2, so only one mistake is reported per run.
 * Whoever gets the result back can rely on the ranges tested here.
 */
#include "Options.h"

#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

namespace Vontarel::DevServer {

Options ParseOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for the API, identity and blob servers, on 127.0.0.1 only.");
    parser.addHelpOption();
    const QCommandLineOption port("port", "The port to listen on; 0 picks a free one.", "N");
    const QCommandLineOption socket(
        "socket", "Serves on the inherited socket FD, which listens already, in place of --port.", "FD");
    const QCommandLineOption state("state", "Keeps the state in DIR, so that it survives a restart.", "DIR");
    const QCommandLineOption project(
        "project", "The projects to start with: demo, hard (the demo with hard texts), small, medium or large.", "SET",
        "demo");
    const QCommandLineOption lifetime("token-lifetime", "How long a token lasts.", "SECONDS", "3600");
    const QCommandLineOption sasLifetime("sas-lifetime", "How long a signed blob address lasts.", "SECONDS", "3600");
    const QCommandLineOption password("password", "The password of every sign-in.", "TEXT",
                                      VONTAREL_DEVSERVER_PASSWORD);
    const QCommandLineOption secret("client-secret", "The secret the client must send at sign-in.", "TEXT",
                                    VONTAREL_DEVSERVER_CLIENT_SECRET);
    const QCommandLineOption key("blob-key", "The key that signs blob addresses.", "TEXT", VONTAREL_DEVSERVER_BLOB_KEY);
    parser.addOptions({port, socket, state, project, lifetime, sasLifetime, password, secret, key});
    // The first argument is taken as the program's name and skipped, so the list must be passed
    // with it.
    parser.process(arguments);

    // Does not return, so the checks below need no else branch and go on only with good values.
    const auto fail = [&](const QString& message) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(message), qPrintable(parser.helpText()));
        std::exit(2);
    };
    Options options;
    bool number = false;
    // Equal means both or neither was given. As --port has no default, a free port has to be asked
    // for with 0.
    if (parser.isSet(port) == parser.isSet(socket))
        fail("Give either --port or --socket.");
    if (parser.isSet(socket)) {
        options.Socket = parser.value(socket).toInt(&number);
        if (!number || options.Socket < 0)
            fail("--socket takes a file descriptor.");
    } else {
        options.Port = parser.value(port).toInt(&number);
        // Text that is no number converts to 0, which would pass as "pick a free port"; only the
        // flag tells the two apart.
        if (!number || options.Port < 0 || options.Port > 65535)
            fail("--port takes a number from 0 to 65535.");
    }
    options.TokenLifetime = parser.value(lifetime).toInt(&number);
    // Zero is allowed: GrantToken then stores the moment of the grant as the expiry.
    if (!number || options.TokenLifetime < 0)
        fail("--token-lifetime takes a number of seconds.");
    options.SasLifetime = parser.value(sasLifetime).toInt(&number);
    if (!number || options.SasLifetime < 0)
        fail("--sas-lifetime takes a number of seconds.");
    options.StateFolder = parser.value(state);
    options.Project = parser.value(project);
    // Compared with regard to case. A new set must be added here and in the two texts that list
    // the names.
    if (!QStringList{"demo", "hard", "small", "medium", "large"}.contains(options.Project))
        fail("--project takes demo, hard, small, medium or large.");
    options.Password = parser.value(password);
    options.ClientSecret = parser.value(secret);
    options.BlobKey = parser.value(key);
    // Tests the defaults too, so a build with an empty setting stops here unless the option
    // supplies a value.
    if (options.Password.isEmpty() || options.ClientSecret.isEmpty() || options.BlobKey.isEmpty())
        fail("The password, the client secret and the blob key may not be empty.");
    return options;
}

} // namespace Vontarel::DevServer
